local root = {
	plistName = "xianxi/jz_huangbs_xianxi_left_2.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_left_2_01.png",
			posX = 31.00,
			posY = -18.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_02.png",
			posX = 31.00,
			posY = -18.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_03.png",
			posX = 31.00,
			posY = -18.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_04.png",
			posX = 20.48,
			posY = -25.12,
			scale = 1.07,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_05.png",
			posX = 9.96,
			posY = -32.24,
			scale = 1.09,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_06.png",
			posX = -0.56,
			posY = -39.36,
			scale = 1.11,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_07.png",
			posX = -11.08,
			posY = -46.48,
			scale = 1.13,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_08.png",
			posX = 31.00,
			posY = -18.00,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root