local root = {
	plistName = "xianxi/jz_huangbs_xianxi_right_2.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_right_2_01.png",
			posX = -25.00,
			posY = -18.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_02.png",
			posX = -25.00,
			posY = -18.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_03.png",
			posX = -25.00,
			posY = -18.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_04.png",
			posX = -25.00,
			posY = -18.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_05.png",
			posX = -25.00,
			posY = -18.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_06.png",
			posX = -3.28,
			posY = -10.56,
			scale = 1.07,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_07.png",
			posX = 18.44,
			posY = -3.12,
			scale = 1.09,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_08.png",
			posX = 40.16,
			posY = 4.32,
			scale = 1.11,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_09.png",
			posX = 61.88,
			posY = 11.76,
			scale = 1.13,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_10.png",
			posX = -25.00,
			posY = -18.00,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root