local root = {
	plistName = "xianxi/jz_huangbs_xianxi_left_2.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_left_2_01.png",
			posX = 24.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_02.png",
			posX = 24.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_03.png",
			posX = 24.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_04.png",
			posX = 14.14,
			posY = -21.76,
			scale = 0.94,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_05.png",
			posX = 4.28,
			posY = -28.52,
			scale = 0.96,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_06.png",
			posX = -5.58,
			posY = -35.28,
			scale = 0.98,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_07.png",
			posX = -15.44,
			posY = -42.04,
			scale = 0.99,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_08.png",
			posX = 24.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root