local root = {
	plistName = "xianxi/jz_huangbs_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_bottom_2_01.png",
			posX = -27.00,
			posY = 57.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_02.png",
			posX = -27.00,
			posY = 57.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_03.png",
			posX = -27.00,
			posY = 57.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_04.png",
			posX = -27.00,
			posY = 57.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_05.png",
			posX = -17.52,
			posY = 39.06,
			scale = 1.07,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_06.png",
			posX = -8.04,
			posY = 21.12,
			scale = 1.09,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_07.png",
			posX = 1.44,
			posY = 3.18,
			scale = 1.11,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_08.png",
			posX = -27.00,
			posY = 57.00,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root