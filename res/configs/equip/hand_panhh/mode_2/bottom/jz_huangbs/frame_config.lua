local root = {
	plistName = "xianxi/jz_huangbs_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_bottom_2_01.png",
			posX = -34.00,
			posY = 60.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_02.png",
			posX = -34.00,
			posY = 60.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_03.png",
			posX = -34.00,
			posY = 60.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_04.png",
			posX = -34.00,
			posY = 60.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_05.png",
			posX = -25.06,
			posY = 43.08,
			scale = 0.94,
			rotation = 2.12
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_06.png",
			posX = -16.12,
			posY = 26.16,
			scale = 0.96,
			rotation = 4.24
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_07.png",
			posX = -7.18,
			posY = 9.24,
			scale = 0.98,
			rotation = 6.36
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_08.png",
			posX = -34.00,
			posY = 60.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root