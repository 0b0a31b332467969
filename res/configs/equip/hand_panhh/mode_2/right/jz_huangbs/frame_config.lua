local root = {
	plistName = "xianxi/jz_huangbs_xianxi_right_2.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_right_2_01.png",
			posX = -32.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_02.png",
			posX = -32.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_03.png",
			posX = -32.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_04.png",
			posX = -32.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_05.png",
			posX = -32.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_06.png",
			posX = -11.54,
			posY = -7.98,
			scale = 0.94,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_07.png",
			posX = 8.92,
			posY = -0.96,
			scale = 0.96,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_08.png",
			posX = 29.38,
			posY = 6.06,
			scale = 0.98,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_09.png",
			posX = 49.84,
			posY = 13.08,
			scale = 0.99,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_10.png",
			posX = -32.00,
			posY = -15.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root